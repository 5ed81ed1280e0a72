#pragma once
// Records to and from JSON without the JSON library in every file: the library's
// header is slow to compile, so only Json_Io.cpp includes it. A record type takes
// part by listing its fields once, in declaration order, in a describe() function
// (core/Record_Fields.h); the same list drives writing and reading.
//
// Reading never throws and never trusts the text: a value of the wrong form is
// recorded as a problem naming its field path (All_Cat_Data[3].Point.x) and the
// field keeps its value; a missing key keeps the default; unknown keys are ignored.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/sprite.h"

struct Json_Limits {
    size_t max_bytes = size_t{64} << 20;
    int max_depth = 64;
    size_t max_entries = 100000;  // per list or object
};

struct Json_Problem {
    std::string where;  // the field path; empty for the text as a whole
    std::string message;
    std::string text() const { return where.empty() ? message : where + ": " + message; }
};

// Where a reader or writer stands, as links up to the root, so a path is only
// spelled out when a problem needs it. A link with a label starts a table row.
struct Json_Path {
    const Json_Path* parent = nullptr;
    std::string_view key;
    size_t index = 0;
    bool is_index = false;
    std::string label;
    std::string render() const;
};

class Json_Reader;
template <class R>
concept Described = std::is_class_v<R> && requires(R& record) { describe(std::declval<const Json_Reader&>(), record); };

// A read-only view on one value of a parsed document. Children point at their
// parent's path, so a child must not outlive the reader it came from.
class Json_Reader {
public:
    enum class Kind { absent, null, boolean, integer, number, string, array, object };
    Kind kind() const;
    bool present() const { return kind() != Kind::absent; }

    Json_Reader child(std::string_view key) const;
    Json_Reader element(size_t index) const;
    size_t size() const;

    bool read(float& out) const;
    bool read(double& out) const;
    bool read(int32_t& out) const;
    bool read(int64_t& out) const;
    bool read(bool& out) const;
    bool read(std::string& out) const;
    bool read(platform::Vec2& out) const;
    bool read(platform::Vec3& out) const;
    bool read(platform::Color& out) const;

    template <class E>
        requires std::is_enum_v<E>
    bool read(E& out) const {
        if (!present()) return true;
        int32_t raw = 0;
        if (!read(raw)) return false;
        if (!enum_valid(E{}, raw)) {
            problem(std::to_string(raw) + " is not a value of its enumeration");
            return false;
        }
        out = static_cast<E>(raw);
        return true;
    }

    template <class T>
    bool read(std::vector<T>& out) const {
        if (!present()) return true;
        if (!expect_array()) return false;
        const size_t count = size();
        out.clear();
        out.resize(count);
        bool ok = true;
        for (size_t i = 0; i < count; ++i) ok = element(i).read(out[i]) && ok;
        return ok;
    }

    template <class R>
        requires Described<R>
    bool read(R& out) const {
        if (!present()) return true;
        if (!expect_object()) return false;
        describe(*this, out);
        return true;
    }

    // Tables insist on their fields; the save does not.
    template <class T>
    bool read_required(T& out) const {
        if (!present()) {
            problem("missing");
            return false;
        }
        return read(out);
    }

    // False when absent; a present value of another kind is recorded as a problem.
    bool expect_object() const;
    bool expect_array() const;

    // The visitor form that describe() calls.
    template <class T>
    void operator()(std::string_view key, T& field) const {
        child(key).read(field);
    }
    void picture(std::string_view key, platform::Sprite_Id& id) const;

    void problem(std::string message) const;
    std::string where() const { return path_.render(); }

    // Problems inside a table row read "label: field" instead of the list path.
    Json_Reader as_row(std::string label) const;
    // For row labels: no problem is recorded when the value has another form.
    std::optional<std::string> peek_string() const;
    std::optional<int64_t> peek_integer() const;

private:
    friend class Json_Document;
    Json_Reader(const void* node, Json_Path path, std::vector<Json_Problem>* problems)
        : node_(node), path_(std::move(path)), problems_(problems) {}

    const void* node_;
    Json_Path path_;
    std::vector<Json_Problem>* problems_;
};

// Builds a document value by value. Numbers that are not finite would come back
// as null and make the whole file unreadable, so they are written as 0 and their
// paths reported.
class Json_Writer {
public:
    void write(float value);
    void write(double value);
    void write(int32_t value);
    void write(int64_t value);
    void write(bool value);
    void write(const std::string& value);
    void write(platform::Vec2 value);
    void write(platform::Vec3 value);
    void write(platform::Color value);

    template <class E>
        requires std::is_enum_v<E>
    void write(E value) {
        write(static_cast<int32_t>(value));
    }

    template <class T>
    void write(const std::vector<T>& list) {
        start_array();
        for (size_t i = 0; i < list.size(); ++i) append(i).write(list[i]);
    }

    template <class R>
        requires Described<R>
    void write(const R& record) {
        start_object();
        // describe() lists fields for reading and writing alike; writing only reads them.
        describe(*this, const_cast<R&>(record));
    }

    template <class T>
    void operator()(std::string_view key, T& field) {
        child(key).write(field);
    }
    void picture(std::string_view key, platform::Sprite_Id& id);

private:
    friend class Json_Document;
    Json_Writer(void* node, Json_Path path, std::vector<std::string>* replaced)
        : node_(node), path_(std::move(path)), replaced_(replaced) {}

    // A value is finished before the next one is added: adding may move earlier ones.
    Json_Writer child(std::string_view key);
    Json_Writer append(size_t index);
    void start_object();
    void start_array();

    void* node_;
    Json_Path path_;
    std::vector<std::string>* replaced_;
};

class Json_Document {
public:
    Json_Document();
    ~Json_Document();
    Json_Document(Json_Document&&) noexcept;
    Json_Document& operator=(Json_Document&&) noexcept;

    // Checks size, nesting and list lengths before parsing, so hostile text costs
    // no more than the limits allow. On failure `problem` says why.
    bool parse(std::string_view text, const Json_Limits& limits, Json_Problem& problem);
    Json_Reader reader(std::vector<Json_Problem>& problems) const;
    Json_Writer writer(std::vector<std::string>& replaced);
    // Compact, UTF-8.
    std::string dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
