#pragma once
// TModalResult: what a modal form or a message box ends with. A 32-bit
// integer type of its own, as TColor is, so that the property editors can
// tell a ModalResult property from any other integer. It has no named
// values in its type information, so form files store it as a number.

#include <cstdint>

namespace platform {

enum TModalResult : std::int32_t {};

inline constexpr TModalResult mrNone = TModalResult(0);
inline constexpr TModalResult mrOk = TModalResult(1);
inline constexpr TModalResult mrCancel = TModalResult(2);
inline constexpr TModalResult mrAbort = TModalResult(3);
inline constexpr TModalResult mrRetry = TModalResult(4);
inline constexpr TModalResult mrIgnore = TModalResult(5);
inline constexpr TModalResult mrYes = TModalResult(6);
inline constexpr TModalResult mrNo = TModalResult(7);
inline constexpr TModalResult mrAll = TModalResult(8);
inline constexpr TModalResult mrNoToAll = TModalResult(9);
inline constexpr TModalResult mrYesToAll = TModalResult(10);

struct TTypeInfo;
template <class V>
struct TypeInfoTraits;
template <>
struct TypeInfoTraits<TModalResult> {
  static const TTypeInfo& Get();
};

} // namespace platform
