/*
 * Builds a table of names and values for an enum at compile time from one macro line, and looks it
 * up in both directions. PLAYHOUSE_ENUM specialises EnumTraits, whose Info() returns a single
 * EnumInfo built on first use; the primary template has no body, so asking for an enum that was
 * not declared this way does not compile.
 */
#pragma once
// Enums by name: scene files write enum fields as the value's name ("Sliced", not 1).

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct EnumInfo {
  const char* typeName;
  std::vector<std::pair<std::string_view, int>> values;

  // A linear search in declaration order, so of two names sharing a value the first is given. The
  // pointer leads into `values` and is good only while this EnumInfo lives and is unchanged; null
  // means no such value.
  const std::string_view* NameOf(int value) const {
    for (const auto& v : values) if (v.second == value) return &v.first;
    return nullptr;
  }
  // Names must match exactly, case included. Null marks an unknown name, so a value of 0 stays
  // distinct from a failure.
  const int* ValueOf(std::string_view name) const {
    for (const auto& v : values) if (v.first == name) return &v.second;
    return nullptr;
  }
};

// Specialise through PLAYHOUSE_ENUM next to the enum's declaration.
template <class E>
struct EnumTraits;

// Turns Simple into the pair "Simple" and its number. An enumerator that is also a macro would be
// expanded on the way here, and the wrong text stored.
#define PLAYHOUSE_ENUM_VALUE(E, v) std::pair<std::string_view, int>{#v, static_cast<int>(E::v)}

// PLAYHOUSE_ENUM(DrawMode, Simple, Sliced) declares the names of DrawMode's values.
#define PLAYHOUSE_ENUM(E, ...)                                           \
  template <>                                                            \
  struct EnumTraits<E> {                                                 \
    static const EnumInfo& Info() {                                      \
      using Self = E;                                                    \
      static const EnumInfo info{#E, {PLAYHOUSE_ENUM_EXPAND(Self, __VA_ARGS__)}}; \
      return info;                                                       \
    }                                                                    \
  }

// Up to 16 values; add arms here if an enum ever needs more.
#define PLAYHOUSE_ENUM_EXPAND(E, ...) PLAYHOUSE_ENUM_PICK(__VA_ARGS__, PLAYHOUSE_E16, PLAYHOUSE_E15, PLAYHOUSE_E14, PLAYHOUSE_E13, PLAYHOUSE_E12, PLAYHOUSE_E11, PLAYHOUSE_E10, PLAYHOUSE_E9, PLAYHOUSE_E8, PLAYHOUSE_E7, PLAYHOUSE_E6, PLAYHOUSE_E5, PLAYHOUSE_E4, PLAYHOUSE_E3, PLAYHOUSE_E2, PLAYHOUSE_E1)(E, __VA_ARGS__)
// Counts arguments by shifting: the values push the arm names to the right, and the 17th argument
// is the one chosen. With Simple and Sliced in front, E16 to E3 fill places 3 to 16 and E2 lands
// on NAME.
#define PLAYHOUSE_ENUM_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, NAME, ...) NAME
#define PLAYHOUSE_E1(E, a) PLAYHOUSE_ENUM_VALUE(E, a)
// Each arm emits its first value and hands the rest to the next smaller arm, ending at E1 without
// a trailing comma.
#define PLAYHOUSE_E2(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E1(E, __VA_ARGS__)
#define PLAYHOUSE_E3(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E2(E, __VA_ARGS__)
#define PLAYHOUSE_E4(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E3(E, __VA_ARGS__)
#define PLAYHOUSE_E5(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E4(E, __VA_ARGS__)
#define PLAYHOUSE_E6(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E5(E, __VA_ARGS__)
#define PLAYHOUSE_E7(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E6(E, __VA_ARGS__)
#define PLAYHOUSE_E8(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E7(E, __VA_ARGS__)
#define PLAYHOUSE_E9(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E8(E, __VA_ARGS__)
#define PLAYHOUSE_E10(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E9(E, __VA_ARGS__)
#define PLAYHOUSE_E11(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E10(E, __VA_ARGS__)
#define PLAYHOUSE_E12(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E11(E, __VA_ARGS__)
#define PLAYHOUSE_E13(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E12(E, __VA_ARGS__)
#define PLAYHOUSE_E14(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E13(E, __VA_ARGS__)
#define PLAYHOUSE_E15(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E14(E, __VA_ARGS__)
// A 17th value needs a PLAYHOUSE_E17 here, a _17 parameter in PLAYHOUSE_ENUM_PICK, and the new arm
// listed ahead of PLAYHOUSE_E16 in PLAYHOUSE_ENUM_EXPAND.
#define PLAYHOUSE_E16(E, a, ...) PLAYHOUSE_ENUM_VALUE(E, a), PLAYHOUSE_E15(E, __VA_ARGS__)
