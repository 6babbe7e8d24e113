// Builds one visitor for std::visit from several lambdas.
#pragma once

namespace platform::canvas {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

} // namespace platform::canvas
