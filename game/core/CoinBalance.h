#pragma once
// The coin balance as it is kept between launches: one obscured integer under "COINS".
// The menu's coins manager and the two results screens all read and write it here, so a
// balance that fails its tamper check is handled the same way wherever it is read.

#include <cstdint>

namespace ng {

class CoinBalance {
public:
    // The stored balance, or 0 when there is none or it fails its check.
    static int32_t Load();
    // Stores the balance; it is on disk when this returns.
    static void Save(int32_t coins);
};

} // namespace ng
