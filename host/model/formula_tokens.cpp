// The token table of the formula language.
#include "host/model/formula_tokens.h"

#include <algorithm>
#include <new>

namespace host {
namespace {

template <typename T>
void growForOneMore(std::vector<T>& column) {
    if (column.size() < column.capacity())
        return;
    column.reserve(std::max<size_t>(2, column.capacity() * 2));
}

} // namespace

int FormelTokens::TokenAnhaengen(int code, int width, double value) {
    if (Code.size() >= maxTokens_)
        return 1;
    try {
        // Grow every column before any of them changes, so a failure leaves them equal in length.
        growForOneMore(Code);
        growForOneMore(UrCode);
        growForOneMore(Breite);
        growForOneMore(Wert);
        growForOneMore(literal_);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    Code.push_back(code);
    UrCode.push_back(code);
    Breite.push_back(width);
    Wert.push_back(value);
    literal_.push_back(0.0);
    return 0;
}

void FormelTokens::TokensFreigeben() {
    Code.clear();
    UrCode.clear();
    Breite.clear();
    Wert.clear();
    literal_.clear();
}

} // namespace host
