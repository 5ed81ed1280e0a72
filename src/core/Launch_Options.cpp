/*
 * Turns the argument list into one Launch_Options or an error message. A single loop walks the
 * arguments, stores each value and stops at the first bad one. The rules about which options go
 * together are tested only after the loop, once the mode is settled, so options may come in any
 * order. The usage text is a plain string with no link to the loop, so a new option has to be
 * added in both.
 */
#include "core/Launch_Options.h"

#include <charconv>
#include <cmath>

namespace {

// Accepts the text only if from_chars consumes all of it: "12x" stops at the x, so ptr differs
// from end, and an empty string fails through ec. Leading spaces and a plus sign are refused, as
// is a minus sign when T is unsigned. A number too large for T also fails, leaving out unchanged.
template <class T>
bool parse_number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* launch_usage() {
    return "usage:\n"
           "  starcats [--dev] [--data-dir DIR]\n"
           "                                 open the game window; --dev enables the developer keys\n"
           "  starcats --headless --minutes N [--seed S] [--data-dir DIR] [--speed 1|2]\n"
           "           [--report FILE] [--save] [--autoplay] [--chaos] [--event KIND]\n"
           "                                 run the colony without a window for N game minutes;\n"
           "                                 --autoplay lets a stand-in player order goods and hatch eggs;\n"
           "                                 --chaos (with --seed) lets a random player press everything\n"
           "  starcats --screenshot FILE.png [--scene Main|Game] [--frames N] [--data-dir DIR] [--event KIND]\n"
           "                                 render offscreen and write a PNG\n"
           "  --battle SHIP_ID               (headless, screenshot) the troop fights that ship's\n"
           "                                 enemies from the first frame\n"
           "  --test-battle \"ENEMIES/CAT[/CAT...]\"\n"
           "                                 (headless, screenshot) the test bench fights: ENEMIES a\n"
           "                                 comma list of enemy kinds, each CAT its genes joined by \"+\"\n"
           "  --event KIND                   start that event once the colony is up, and no other:\n"
           "                                 外星瘟疫 星际急送 菜物大丰收 电磁干扰 万物复苏的时节 干劲来了\n"
           "  starcats --check-data          validate every table asset\n"
           "  --asset-dir DIR                read the tables from DIR/Data instead (any mode)\n"
           "  starcats --help                this text\n"
           "exit status: 0 done, 1 a table or an output failed, 2 bad options,\n"
           "             3 --save could not write the save, 4 the checking build found a broken invariant\n";
}

// The list must not include the program's own name, which would be refused as an unknown option. A
// repeated option is no error: the last value wins, and so does the last option that sets the
// mode, so "--headless --screenshot a.png" ends as screenshot. Help mode passes through the
// closing checks too.
Launch_Parse parse_launch_options(const std::vector<std::string>& args) {
    Launch_Options o;
    bool minutes_given = false;
    bool view_given = false;
    auto fail = [](std::string message) { return Launch_Parse{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the next argument by advancing i, so that the loop does not read it again as an
        // option. The argument is taken whatever it looks like; judging it is left to the caller.
        // False means the list has ended.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.mode = Launch_Mode::help;
        } else if (a == "--headless") {
            o.mode = Launch_Mode::headless;
        } else if (a == "--check-data") {
            o.mode = Launch_Mode::check_data;
        } else if (a == "--save") {
            o.save = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--chaos") {
            o.chaos = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--minutes") {
            // from_chars reads "nan" as a valid double, and NaN compares false with both bounds,
            // so only isfinite keeps it out. The upper bound itself, 1e6, is accepted.
            if (!value(v) || !parse_number(v, o.minutes) || !std::isfinite(o.minutes) || o.minutes <= 0 ||
                o.minutes > 1e6)
                return fail("--minutes needs a positive number of game minutes");
            minutes_given = true;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !parse_number(v, s)) return fail("--seed needs a non-negative integer");
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir) || o.data_dir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--asset-dir") {
            if (!value(o.asset_dir) || o.asset_dir.empty()) return fail("--asset-dir needs a folder");
        } else if (a == "--speed") {
            // The text is compared, not a number, so "1.0" or "02" is refused.
            if (!value(v) || (v != "1" && v != "2")) return fail("--speed must be 1 or 2");
            o.speed = v == "1" ? 1.0f : 2.0f;
        } else if (a == "--report") {
            if (!value(o.report_file) || o.report_file.empty()) return fail("--report needs a file");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot_file) || o.screenshot_file.empty()) return fail("--screenshot needs a PNG file");
            o.mode = Launch_Mode::screenshot;
        } else if (a == "--scene") {
            if (!value(o.scene) || (o.scene != "Main" && o.scene != "Game")) return fail("--scene must be Main or Game");
            // A flag is needed because scene and frames have working defaults: an explicit
            // "--scene Main" could not be told from no option at all by its value.
            view_given = true;
        } else if (a == "--battle") {
            int32_t id = 0;
            // Checks only that the text is a 32-bit integer; whether a ship has that id is not
            // decided here.
            if (!value(v) || !parse_number(v, id)) return fail("--battle needs a ship's id");
            o.battle = id;
        } else if (a == "--test-battle") {
            // A missing value and a line that does not parse both end as nullopt, so one test
            // covers both.
            o.test_battle = value(v) ? Parse_Test_Battle_Spec(v) : std::nullopt;
            if (!o.test_battle)
                return fail("--test-battle needs \"ENEMIES/CAT[/CAT...]\": enemy kinds joined by \",\", each cat's genes by \"+\"");
        } else if (a == "--event") {
            // Null is refused even if named, because o.event uses it to mean that no event was
            // asked for.
            const std::optional<Event_type> kind = value(v) ? Event_Type_From_Name(v) : std::nullopt;
            if (!kind || *kind == Event_type::Null)
                return fail("--event needs the name of an event");
            o.event = *kind;
        } else if (a == "--frames") {
            if (!value(v) || !parse_number(v, o.frames) || o.frames < 1 || o.frames > 100000)
                return fail("--frames needs a positive number of frames");
            view_given = true;
        } else {
            return fail("unknown option: " + a);
        }
    }
    if (o.mode == Launch_Mode::headless && !minutes_given) return fail("--headless needs --minutes N");
    if (o.mode != Launch_Mode::headless && (minutes_given || o.save || o.autoplay || o.chaos || !o.report_file.empty()))
        return fail("--minutes, --report, --save, --autoplay and --chaos go with --headless");
    // The check before this one leaves chaos set only in headless mode. The seed is an optional,
    // so "--seed 0" counts as given.
    if (o.chaos && !o.seed) return fail("--chaos needs --seed S, so that the game can be played again");
    if (o.mode != Launch_Mode::play && o.dev) return fail("--dev goes with the game window only");
    if (o.battle && o.mode != Launch_Mode::headless && o.mode != Launch_Mode::screenshot)
        return fail("--battle goes with --headless or --screenshot");
    if (o.test_battle && o.mode != Launch_Mode::headless && o.mode != Launch_Mode::screenshot)
        return fail("--test-battle goes with --headless or --screenshot");
    if (o.test_battle && o.battle) return fail("--test-battle and --battle cannot go together");
    if (o.mode != Launch_Mode::screenshot && view_given) return fail("--scene and --frames go with --screenshot");
    // The scene defaults to Main, so "--screenshot a.png --event KIND" fails unless "--scene Game"
    // is added.
    const bool in_colony = o.mode == Launch_Mode::headless || (o.mode == Launch_Mode::screenshot && o.scene == "Game");
    if (o.event != Event_type::Null && !in_colony)
        return fail("--event goes with --headless or --screenshot --scene Game");
    return {o, ""};
}
