/*
 * Supplies the fixture that the widget tests share, in which add() first places an object through
 * box() and then puts the widget on it.
 */
#pragma once
// A canvas in a bare engine, and boxes placed by their top-left corner.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/widgets/widgets.h"

class Widget_Test : public ::testing::Test {
protected:
    // The order of these members matters: they are initialised from top to bottom, and each needs
    // the one before.
    platform::Engine engine;
    platform::Game_Object& root = engine.scene().create("Canvas");
    platform::Canvas& canvas = root.add<platform::Canvas>();

    platform::Game_Object& box(platform::Game_Object& parent, std::string name, platform::Rect r) {
        auto& o = engine.scene().create(std::move(name), &parent);
        auto& t = o.add<platform::Rect_Transform>();
        // With anchor and pivot both at zero, offset is the top-left corner within the parent.
        t.set_anchor({0, 0});
        t.pivot = {0, 0};
        t.offset = {r.x, r.y};
        t.size = {r.w, r.h};
        return o;
    }
    template <class T>
    T& add(platform::Game_Object& parent, std::string name, platform::Rect r) {
        return box(parent, std::move(name), r).add<T>();
    }
};
