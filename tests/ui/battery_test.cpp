/*
 * Drives one battery gauge, wired by hand to a fill image, a label and a warning object, through a
 * table of values and checks what each shows. No frame is run: Update_Value alone has to change
 * the widgets.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine.h"
#include "platform/widgets/widgets.h"
#include "ui/Battery.h"

TEST(BatteryTest, GaugeShowsPercentTintAndWarning) {
    platform::Engine engine;
    auto& root = engine.scene().create("Battery");
    auto& battery = root.add<Battery>();
    battery.power_fill = &engine.scene().create("Fill", &root).add<platform::Image>();
    battery.Power_text = &engine.scene().create("Text", &root).add<platform::Label>();
    battery.error_tip = &engine.scene().create("Tip", &root);

    struct Case {
        float value;
        const char* text;
        float r, g, fill;
        bool warning;
    };
    // Red is 1 - value and green is value, both held to 0..0.9: 0.999 gives 0.001 and 0.9. The
    // text drops the fraction (99%) and is not clamped, while the fill stays in 0..1. The warning
    // belongs to exactly 0, and NaN counts as 0.
    const Case cases[] = {
        {1, "100%", 0, 0.9f, 1, false},
        {0.5f, "50%", 0.5f, 0.5f, 0.5f, false},
        {0.999f, "99%", 0.001f, 0.9f, 0.999f, false},
        {0, "0%", 0.9f, 0, 0, true},
        {-0.01f, "-1%", 0.9f, 0, 0, false},
        {1.5f, "150%", 0, 0.9f, 1, false},
        {std::numeric_limits<float>::quiet_NaN(), "0%", 0.9f, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        battery.Update_Value(c.value);
        EXPECT_EQ(battery.Power_text->text, c.text);
        EXPECT_NEAR(battery.Power_text->color.r, c.r, 1e-5f);
        EXPECT_NEAR(battery.Power_text->color.g, c.g, 1e-5f);
        EXPECT_FLOAT_EQ(battery.Power_text->color.b, 0) << "blue and alpha come from the starting colour";
        EXPECT_FLOAT_EQ(battery.Power_text->color.a, 1);
        EXPECT_NEAR(battery.power_fill->fill_amount(), c.fill, 1e-5f);
        EXPECT_EQ(battery.error_tip->active_self(), c.warning);
    }
}
