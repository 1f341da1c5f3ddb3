#pragma once
// A fresh game of the small catalogue in the demo edition, made as the
// start-up makes one; the full edition is back after each test.
#include "demo/edition.h"
#include "screens/edition.h"
#include "tests/core/game_fixture.h"

class DemoGame : public GameFixture {
protected:
    void SetUp() override {
        SetEdition(demo::Edition());
        GameFixture::SetUp();
    }
    void TearDown() override { SetEdition(FullEdition()); }
};
