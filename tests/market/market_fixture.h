#pragma once
// A market of the test's own, without the game around it: a catalogue read
// from model text, the generator at a known state, and (unless asked not to)
// the six cities and a player in the first of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/small_model.h"
#include "market/agent.h"
#include "market/market_state.h"
#include "market/model.h"
#include "market/world.h"

class MarketFixture : public ::testing::Test {
protected:
    void SetUp() override { MakeMarket(SmallModel(), 7); }
    void TearDown() override {
        player_.reset();
        country_.reset();
        UseMarket(nullptr);
    }

    void MakeMarket(const std::string& model, uint32_t seed, bool withWorld = true) {
        player_.reset();
        country_.reset();
        market_ = std::make_unique<TMarketState>();
        UseMarket(market_.get());
        ModelText m = ParseModel(model);
        ASSERT_TRUE(m.ok);
        market_->LotIntCol = std::make_unique<TLotIntColl>(std::move(m.kinds));
        market_->grb = m.grb;
        market_->valut = m.valut;
        market_->Random.Seed = seed;
        if (!withWorld) return;
        country_ = std::make_unique<TCountry>();
        player_ = std::make_unique<TAgent>(" ", InitSumMoney, country_->At(0));
    }

    TMarketState& market() { return *market_; }
    const TLotInt& kind(int k) { return (*market_->LotIntCol)[std::size_t(k)]; }
    TCountry& country() { return *country_; }
    TAgent& agent() { return *player_; }

private:
    std::unique_ptr<TMarketState> market_;
    std::unique_ptr<TCountry> country_;
    std::unique_ptr<TAgent> player_;
};
