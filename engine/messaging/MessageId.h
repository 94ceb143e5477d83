#pragma once
// A message id carries its payload kind in its type, so that posting or observing an id
// with the wrong payload does not compile.

#include <cstdint>
#include <string>
#include <string_view>

namespace ng {

struct NoPayload {};
// Text payloads are passed to listeners as a view that is valid during the call.
struct TextPayload {};

enum class PayloadKind : uint8_t { None = 0, Bool = 1, Int = 2, Text = 3 };

template <typename Payload>
struct MessageId {
    int32_t value;
    const char* name;
};

template <typename Payload> struct PayloadTraits;
template <> struct PayloadTraits<NoPayload> {
    static constexpr PayloadKind kind = PayloadKind::None;
};
template <> struct PayloadTraits<bool> {
    static constexpr PayloadKind kind = PayloadKind::Bool;
    using Argument = bool;
};
template <> struct PayloadTraits<int32_t> {
    static constexpr PayloadKind kind = PayloadKind::Int;
    using Argument = int32_t;
};
template <> struct PayloadTraits<TextPayload> {
    static constexpr PayloadKind kind = PayloadKind::Text;
    using Argument = std::string_view;
};

} // namespace ng
