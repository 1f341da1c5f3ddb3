// The screen's points and rectangles: a rectangle holds its left and top
// edges but not its right and bottom ones, the way every hit test of the
// window system counts.
#include <gtest/gtest.h>

#include "platform/rect.h"

namespace {

TEST(Rect, ContainsItsLeftAndTopEdgesOnly) {
    const gr::Rect r = gr::Rect::FromXYWH(10, 20, 30, 40);
    EXPECT_EQ(r, (gr::Rect{10, 20, 40, 60}));
    EXPECT_EQ(r.size(), (gr::Size{30, 40}));
    struct Case {
        gr::Point p;
        bool inside;
    };
    for (const Case& c : {Case{{10, 20}, true}, Case{{39, 59}, true}, Case{{40, 30}, false}, Case{{20, 60}, false},
                          Case{{9, 30}, false}, Case{{20, 19}, false}}) {
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(gr::PtInRect(r, c.p), c.inside);
    }
    EXPECT_FALSE(gr::Rect{}.contains({0, 0}));  // the empty rectangle holds nothing
}

TEST(Rect, InsetOffsetAndCentre) {
    const gr::Rect r{0, 0, 100, 50};
    EXPECT_EQ(r.inset(3, 2), (gr::Rect{3, 2, 97, 48}));
    EXPECT_EQ(r.inset(-1, -1), (gr::Rect{-1, -1, 101, 51}));
    EXPECT_EQ(r.offset(5, -5), (gr::Rect{5, -5, 105, 45}));
    // The centre is rounded towards the top-left, as the middle of a hot area
    // always was: (168 + 280) / 2 and (89 + 219) / 2.
    EXPECT_EQ((gr::Rect{168, 89, 280, 219}.centre()), (gr::Point{224, 154}));
    EXPECT_EQ((gr::Rect{0, 0, 5, 5}.centre()), (gr::Point{2, 2}));
    EXPECT_TRUE(r.inset(50, 0).empty());
}

}  // namespace
