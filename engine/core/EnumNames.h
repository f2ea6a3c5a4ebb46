#pragma once
// One table of an enumeration's names serves both its ToString and the registration that lets data give
// a value by name or by number, so the names are written once:
//   constexpr EnumName<BUTTONSTATE> kNames[] = {{"PRESS", BUTTONSTATE::PRESS}, {"HOLD", BUTTONSTATE::HOLD}};
//   const char* ToString(BUTTONSTATE value) { return NameIn(kNames, value); }
//   static Registrar reg([] { RegisterEnum("BUTTONSTATE", kNames); });
#include <cstddef>
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

template <class E>
struct EnumName {
    const char* name;
    E value;
};

/// The name of `value` in `table` (the first entry with it); "" for a value outside the table.
template <class E, size_t N>
constexpr const char* NameIn(const EnumName<E> (&table)[N], E value) {
    for (const EnumName<E>& entry : table)
        if (entry.value == value) return entry.name;
    return "";
}

/// Registers the table under `typeName`, replacing what was registered for E before.
template <class E, size_t N>
void RegisterEnum(std::string typeName, const EnumName<E> (&table)[N]) {
    EnumInfo& info = EnumOf<E>();
    info.name = std::move(typeName);
    info.values.clear();
    for (const EnumName<E>& entry : table)
        info.values.emplace_back(entry.name, static_cast<int>(entry.value));
}

}  // namespace engine
