#pragma once
// Engine-private: fields whose data form the generic reader does not cover (aliases, inline assets,
// "a number or a range"). Include in .cpp files only (it brings in JSON).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Reflect.h"

namespace engine::detail {

/// Adds a field to T's registered type with hand-written read, copy and write.
template <class T>
void AddCustomField(std::string name, std::string typeName,
                    std::function<void(T&, const Json&, ReadContext&)> read,
                    std::function<void(T&, const T&, CloneContext&)> copy,
                    std::function<Json(const T&)> write) {
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = std::move(typeName);
    f.read = [read](void* obj, const void* json, ReadContext& c) {
        read(*static_cast<T*>(obj), *static_cast<const Json*>(json), c);
    };
    if (copy)
        f.copy = [copy](void* dst, const void* src, CloneContext& c) {
            copy(*static_cast<T*>(dst), *static_cast<const T*>(src), c);
        };
    else
        f.copy = [](void*, const void*, CloneContext&) {};
    if (write)
        f.write = [write](const void* obj) { return write(*static_cast<const T*>(obj)).dump(); };
    else
        f.write = [](const void*) { return std::string("null"); };
    TypeOf<T>().fields.push_back(std::move(f));
}

}  // namespace engine::detail
