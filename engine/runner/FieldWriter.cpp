/*
 * Puts named values into one JSON object that belongs to the caller. Lists go through List and
 * references are reduced to object names by NameOf; the header's Ref templates first resolve each
 * reference to a GameObject pointer. The writer keeps only a reference to the JSON, so that value
 * must outlive it. Writing a name twice keeps the later value.
 */
#include "engine/runner/FieldWriter.h"

#include <nlohmann/json.hpp>

#include "engine/runner/JsonValues.h"

namespace engine {

namespace {

template <class T>
nlohmann::json List(const std::vector<T>& values) {
    nlohmann::json a = nlohmann::json::array();
    for (const T& v : values)
        a.push_back(ToJson(v));
    return a;
}

nlohmann::json NameOf(const GameObject* go) {
    return go ? nlohmann::json(go->name()) : nlohmann::json(nullptr);
}

}  // namespace

FieldWriter::FieldWriter(nlohmann::json& out) : out_(out) {
    // An object passed in keeps its members; anything else, null included, is replaced by an empty
    // one.
    if (!out_.is_object())
        out_ = nlohmann::json::object();
}

void FieldWriter::Field(const std::string& name, int value) {
    out_[name] = value;
}
void FieldWriter::Field(const std::string& name, float value) {
    out_[name] = ToJson(value);
}
void FieldWriter::Field(const std::string& name, bool value) {
    out_[name] = value;
}
void FieldWriter::Field(const std::string& name, const std::string& value) {
    out_[name] = value;
}
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and std::string is not. value must not be null.
void FieldWriter::Field(const std::string& name, const char* value) {
    out_[name] = std::string(value);
}
void FieldWriter::Field(const std::string& name, const Color& value) {
    out_[name] = ToJson(value);
}
void FieldWriter::Field(const std::string& name, const Vector3& value) {
    out_[name] = ToJson(value);
}

void FieldWriter::Field(const std::string& name, const std::vector<int>& v) {
    out_[name] = List(v);
}
void FieldWriter::Field(const std::string& name, const std::vector<float>& v) {
    out_[name] = List(v);
}
void FieldWriter::Field(const std::string& name, const std::vector<bool>& v) {
    out_[name] = List(v);
}
void FieldWriter::Field(const std::string& name, const std::vector<std::string>& v) {
    out_[name] = List(v);
}
void FieldWriter::Field(const std::string& name, const std::vector<Color>& v) {
    out_[name] = List(v);
}
void FieldWriter::Field(const std::string& name, const std::vector<Vector3>& v) {
    out_[name] = List(v);
}

void FieldWriter::Reference(const std::string& name, const GameObject* go) {
    out_[name] = NameOf(go);
}

// Empty references stay in the list as null, so positions are kept: A, none, B gives ["A", null,
// "B"].
void FieldWriter::References(const std::string& name, const std::vector<const GameObject*>& gos) {
    nlohmann::json a = nlohmann::json::array();
    for (const GameObject* go : gos)
        a.push_back(NameOf(go));
    out_[name] = a;
}

}  // namespace engine
