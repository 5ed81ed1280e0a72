/*
 * Reads and writes JSON trees through small cursors, each holding a node and its path so that a
 * problem can name its place. A document checks a text's size and shape before the parser builds
 * the tree, then hands out readers and writers on its root. Readers add mistakes to one shared
 * list, and a number, string or flag that is missing or wrong leaves the target as it was. Writers
 * note the paths of numbers they had to replace. A cursor points into the document's tree, and a
 * child's path into its parent's, so both must outlive it.
 */
#include "core/Json_Io.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// The cast checks nothing, so the pointer must really be to this Json alias. Its ordered form
// keeps object keys in the order they were added.
const Json& node_of(const void* node) { return *static_cast<const Json*>(node); }
Json& node_of(void* node) { return *static_cast<Json*>(node); }

// Enough to find the fault; a hostile file could otherwise produce millions.
constexpr size_t max_problems = 100;

// Nesting and list lengths are checked on the raw text, before the parser builds
// anything, so that a hostile file cannot make it allocate without bound.
class Shape_Check {
public:
    explicit Shape_Check(const Json_Limits& limits) : limits_(limits) {}

    // Walks the text once, following only strings, brackets and commas; all other syntax is left
    // to the parser. That is why a closing bracket pops a frame without comparing its kind, and a
    // stray one is ignored.
    bool run(std::string_view text, Json_Problem& problem) {
        bool in_string = false;
        bool escaped = false;
        size_t string_start = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (in_string) {
                // The character after a backslash is passed over, so an escaped quote does not end
                // the string.
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"') {
                    in_string = false;
                    // In an object the first string after the brace or a comma is the key;
                    // clearing expect_key keeps a string value from replacing it. The key is a raw
                    // slice of the text, escapes included, and serves only the paths in problems.
                    if (!frames_.empty() && frames_.back().expect_key) {
                        frames_.back().key = text.substr(string_start, i - string_start);
                        frames_.back().expect_key = false;
                    }
                }
                continue;
            }
            switch (c) {
                case '"':
                    in_string = true;
                    string_start = i + 1;
                    break;
                case '{':
                case '[':
                    // Tested before the push: with max_depth 2, the third nested bracket finds two
                    // frames open and fails.
                    if (frames_.size() >= static_cast<size_t>(limits_.max_depth)) {
                        problem = {path_into(frames_.size()),
                                   "nested deeper than " + std::to_string(limits_.max_depth) + " levels"};
                        return false;
                    }
                    frames_.push_back({c == '[', 0, {}, c == '{'});
                    break;
                case '}':
                case ']':
                    if (!frames_.empty()) frames_.pop_back();
                    break;
                case ',':
                    if (frames_.empty()) break;
                    // There is one entry more than there are commas. With max_entries 3, [1,2,3]
                    // counts 2 and passes, while a third comma reaches 3 and fails. The path
                    // leaves out the last frame, so it names the list itself.
                    if (++frames_.back().count >= limits_.max_entries) {
                        problem = {path_into(frames_.size() - 1),
                                   "more than " + std::to_string(limits_.max_entries) + " entries"};
                        return false;
                    }
                    if (!frames_.back().array) frames_.back().expect_key = true;
                    break;
                default:
                    break;
            }
        }
        return true;
    }

private:
    struct Frame {
        bool array;
        size_t count;  // commas so far: the index of the current entry
        std::string_view key;
        bool expect_key;
    };

    // The path of the value at the current position of the first `levels` frames.
    std::string path_into(size_t levels) const {
        std::string path;
        for (size_t i = 0; i < levels; ++i) {
            const Frame& f = frames_[i];
            if (f.array) {
                path += '[';
                path += std::to_string(f.count);
                path += ']';
            } else {
                if (!path.empty()) path += ".";
                path += f.key;
            }
        }
        return path;
    }

    const Json_Limits& limits_;
    std::vector<Frame> frames_;
};

// The library's messages start with an id in brackets that tells a reader nothing.
std::string plain_message(const char* what) {
    std::string text = what;
    if (!text.empty() && text.front() == '[') {
        const size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    // The library quotes the offending token whole, and a hostile file can make it a megabyte.
    constexpr size_t max_message = 200;
    if (text.size() > max_message) text = text.substr(0, max_message) + "...";
    return text;
}

}  // namespace

std::string Json_Path::render() const {
    // Links lead from child to parent, so they are gathered leaf first and rendered backwards. The
    // climb stops at the nearest label, which stands in for everything above it.
    std::vector<const Json_Path*> chain;
    for (const Json_Path* link = this; link; link = link->parent) {
        chain.push_back(link);
        if (!link->label.empty()) break;
    }
    std::string out;
    bool after_label = false;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Json_Path& link = **it;
        if (!link.label.empty()) {
            out = link.label;
            after_label = true;
            continue;
        }
        // Key a, index 2 and key b give a[2].b. Below a label "row 5", keys a and b give "row 5:
        // a.b". A link with no label, index or key adds nothing.
        if (link.is_index) {
            out += '[';
            out += std::to_string(link.index);
            out += ']';
        } else if (!link.key.empty()) {
            if (after_label)
                out += ": ";
            else if (!out.empty())
                out += ".";
            out += link.key;
        }
        after_label = false;
    }
    return out;
}

// --- reading -------------------------------------------------------------------

Json_Reader::Kind Json_Reader::kind() const {
    // No node means the key or element was not there, which is distinct from a stored null.
    if (!node_) return Kind::absent;
    const Json& j = node_of(node_);
    if (j.is_boolean()) return Kind::boolean;
    if (j.is_number_integer()) return Kind::integer;
    if (j.is_number_float()) return Kind::number;
    if (j.is_string()) return Kind::string;
    if (j.is_array()) return Kind::array;
    if (j.is_object()) return Kind::object;
    return Kind::null;
}

// A missing key, or a parent that is not an object, gives a reader without a node that still knows
// its path, so lookups can be chained through missing parts. The new path points at this reader's
// path_, so this reader must outlive the child.
Json_Reader Json_Reader::child(std::string_view key) const {
    const void* found = nullptr;
    if (node_ && node_of(node_).is_object()) {
        const Json& j = node_of(node_);
        if (auto it = j.find(key); it != j.end()) found = &*it;
    }
    return Json_Reader(found, Json_Path{&path_, key, 0, false, {}}, problems_);
}

Json_Reader Json_Reader::element(size_t index) const {
    const void* found = nullptr;
    if (node_ && node_of(node_).is_array() && index < node_of(node_).size()) found = &node_of(node_)[index];
    return Json_Reader(found, Json_Path{&path_, {}, index, true, {}}, problems_);
}

// Scalars count as 0 too, so a loop up to size() does nothing on a value of the wrong kind.
size_t Json_Reader::size() const {
    if (!node_) return 0;
    const Json& j = node_of(node_);
    return (j.is_array() || j.is_object()) ? j.size() : 0;
}

// Past the cap further problems are dropped, but the failing reads still return false.
void Json_Reader::problem(std::string message) const {
    if (problems_ && problems_->size() < max_problems) problems_->push_back({where(), std::move(message)});
}

// False without a new problem means the value is absent, so callers that accept absence test
// present() first.
bool Json_Reader::expect_object() const {
    if (!present()) return false;
    if (kind() == Kind::object) return true;
    problem("expected an object");
    return false;
}

bool Json_Reader::expect_array() const {
    if (!present()) return false;
    if (kind() == Kind::array) return true;
    problem("expected an array");
    return false;
}

namespace {

bool read_number(const Json_Reader& in, const Json& j, double limit, double& out) {
    const Json_Reader::Kind k = in.kind();
    if (k != Json_Reader::Kind::integer && k != Json_Reader::Kind::number) {
        in.problem("expected a number");
        return false;
    }
    const double value = j.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > limit) {
        in.problem("number out of range");
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// Absence counts as success here and in the other reads, so the caller's default stays. The range
// is checked as a double first: 1e39 is above FLT_MAX and is reported instead of being cast.
bool Json_Reader::read(float& out) const {
    if (!present()) return true;
    double value = 0;
    if (!read_number(*this, node_of(node_), FLT_MAX, value)) return false;
    out = static_cast<float>(value);
    return true;
}

bool Json_Reader::read(double& out) const {
    if (!present()) return true;
    return read_number(*this, node_of(node_), DBL_MAX, out);
}

namespace {

// Integers that fit in T; a fraction or an overflow is a problem, never a silent cut.
template <class T>
bool read_integer(const Json_Reader& in, const Json& j, T& out) {
    // Even 3.0 is refused, because the parser stores it as a float.
    if (!j.is_number_integer()) {
        in.problem("expected an integer");
        return false;
    }
    // The parser keeps integers without a minus sign as unsigned, and they are compared that way
    // because a huge one could turn negative as int64_t. For int32_t, 3000000000 is above
    // 2147483647 and is reported.
    if (j.is_number_unsigned()) {
        const uint64_t value = j.get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            in.problem("integer out of range");
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }
    const int64_t value = j.get<int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        in.problem("integer out of range");
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

}  // namespace

bool Json_Reader::read(int32_t& out) const { return !present() || read_integer(*this, node_of(node_), out); }
bool Json_Reader::read(int64_t& out) const { return !present() || read_integer(*this, node_of(node_), out); }

bool Json_Reader::read(bool& out) const {
    if (!present()) return true;
    if (kind() != Kind::boolean) {
        problem("expected true or false");
        return false;
    }
    out = node_of(node_).get<bool>();
    return true;
}

bool Json_Reader::read(std::string& out) const {
    if (!present()) return true;
    if (kind() != Kind::string) {
        problem("expected a string");
        return false;
    }
    out = node_of(node_).get<std::string>();
    return true;
}

// Vectors and colours read every channel (no short cut), so each bad one is reported.
bool Json_Reader::read(platform::Vec2& out) const {
    // On failure the target may be partly filled: with a good x and a bad y, x is already stored.
    // A missing channel keeps its old value and counts as good.
    if (!present()) return true;
    if (!expect_object()) return false;
    const bool x = child("x").read(out.x);
    const bool y = child("y").read(out.y);
    return x && y;
}

bool Json_Reader::read(platform::Vec3& out) const {
    if (!present()) return true;
    if (!expect_object()) return false;
    const bool x = child("x").read(out.x);
    const bool y = child("y").read(out.y);
    const bool z = child("z").read(out.z);
    return x && y && z;
}

bool Json_Reader::read(platform::Color& out) const {
    if (!present()) return true;
    if (!expect_object()) return false;
    const bool r = child("r").read(out.r);
    const bool g = child("g").read(out.g);
    const bool b = child("b").read(out.b);
    const bool a = child("a").read(out.a);
    return r && g && b && a;
}

// The result of the read is dropped, so a bad id shows only in the problem list and the caller's
// id stays.
void Json_Reader::picture(std::string_view key, platform::Sprite_Id& id) const {
    const Json_Reader ref = child(key);
    if (ref.present() && ref.expect_object()) ref.child("instanceID").read(id);
}

// Same node and problem list, but the path starts over at the label. With no parent link, the new
// reader does not depend on this one's lifetime.
Json_Reader Json_Reader::as_row(std::string label) const {
    return Json_Reader(node_, Json_Path{nullptr, {}, 0, false, std::move(label)}, problems_);
}

// Unlike read, a peek reports nothing: absence and a wrong kind both give none, so a caller can
// test the form first.
std::optional<std::string> Json_Reader::peek_string() const {
    if (kind() != Kind::string) return std::nullopt;
    return node_of(node_).get<std::string>();
}

std::optional<int64_t> Json_Reader::peek_integer() const {
    if (kind() != Kind::integer) return std::nullopt;
    const Json& j = node_of(node_);
    // Above INT64_MAX the conversion would wrap to a negative number, so such a value gives none.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return j.get<int64_t>();
}

// --- writing -------------------------------------------------------------------

void Json_Writer::write(float value) {
    // JSON has no spelling for NaN or infinity, so 0 is stored and the path is noted for the
    // caller.
    if (!std::isfinite(value)) {
        if (replaced_) replaced_->push_back(path_.render());
        value = 0;
    }
    // Stored as the exact double of the float, whose shortest text reads back to it.
    node_of(node_) = static_cast<double>(value);
}

void Json_Writer::write(double value) {
    if (!std::isfinite(value)) {
        if (replaced_) replaced_->push_back(path_.render());
        value = 0;
    }
    node_of(node_) = value;
}

void Json_Writer::write(int32_t value) { node_of(node_) = value; }
void Json_Writer::write(int64_t value) { node_of(node_) = value; }
void Json_Writer::write(bool value) { node_of(node_) = value; }
void Json_Writer::write(const std::string& value) { node_of(node_) = value; }

void Json_Writer::write(platform::Vec2 value) {
    start_object();
    child("x").write(value.x);
    child("y").write(value.y);
}

void Json_Writer::write(platform::Vec3 value) {
    start_object();
    child("x").write(value.x);
    child("y").write(value.y);
    child("z").write(value.z);
}

void Json_Writer::write(platform::Color value) {
    start_object();
    child("r").write(value.r);
    child("g").write(value.g);
    child("b").write(value.b);
    child("a").write(value.a);
}

// Writes the nested form that Json_Reader::picture reads.
void Json_Writer::picture(std::string_view key, platform::Sprite_Id& id) {
    Json_Writer ref = child(key);
    ref.start_object();
    ref.child("instanceID").write(id);
}

// A null node becomes an object here; one holding an array or a scalar makes the library throw.
// Ordered objects keep their members in a vector, so adding a key may move the siblings: finish
// with one child before asking for the next.
Json_Writer Json_Writer::child(std::string_view key) {
    Json& value = node_of(node_)[std::string(key)];
    return Json_Writer(&value, Json_Path{&path_, key, 0, false, {}}, replaced_);
}

// The push may move earlier elements, so a writer for one is good only until the next append. The
// index only feeds the path and does not choose the position.
Json_Writer Json_Writer::append(size_t index) {
    Json& list = node_of(node_);
    list.push_back(nullptr);
    return Json_Writer(&list.back(), Json_Path{&path_, {}, index, true, {}}, replaced_);
}

// Both starts discard what the node held. They also matter for empty values, which would otherwise
// stay null.
void Json_Writer::start_object() { node_of(node_) = Json::object(); }
void Json_Writer::start_array() { node_of(node_) = Json::array(); }

// --- documents -----------------------------------------------------------------

struct Json_Document::Impl {
    Json root;
};

// Impl sits on the heap, so moving a document leaves its root in place for existing cursors. The
// moved-from document has no Impl and needs a new one assigned before use.
Json_Document::Json_Document() : impl_(std::make_unique<Impl>()) {}
Json_Document::~Json_Document() = default;
Json_Document::Json_Document(Json_Document&&) noexcept = default;
Json_Document& Json_Document::operator=(Json_Document&&) noexcept = default;

bool Json_Document::parse(std::string_view text, const Json_Limits& limits, Json_Problem& problem) {
    // Cleared first, so a failed parse leaves a null root and not the previous tree. Cursors below
    // the old root end here.
    impl_->root = nullptr;
    if (text.size() > limits.max_bytes) {
        // Shifting by 20 divides by 1048576: a limit of 67108864 bytes reads as 64 MiB.
        problem = {"", "larger than " + std::to_string(limits.max_bytes >> 20) + " MiB"};
        return false;
    }
    // Also true for a text of no characters, since all_of holds on an empty range.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; })) {
        problem = {"", "the file is empty"};
        return false;
    }
    if (!Shape_Check(limits).run(text, problem)) return false;
    try {
        impl_->root = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        problem = {"", plain_message(e.what())};
        return false;
    }
    return true;
}

// The list is kept by address and must outlive each reader derived from this one.
Json_Reader Json_Document::reader(std::vector<Json_Problem>& problems) const {
    return Json_Reader(&impl_->root, Json_Path{}, &problems);
}

Json_Writer Json_Document::writer(std::vector<std::string>& replaced) {
    return Json_Writer(&impl_->root, Json_Path{}, &replaced);
}

// Indent -1 puts everything on one line, and the false keeps non-ASCII text as UTF-8 instead of
// escapes.
std::string Json_Document::dump() const {
    // Names typed by the player could hold broken UTF-8; a save must still be written.
    return impl_->root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
