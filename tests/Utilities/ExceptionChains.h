#pragma once

#include <exception>

// `wrapper` thrown with `cause` as its nested cause, caught and kept: the chain a handler would see.
template <class Wrapper>
std::exception_ptr WrappedIn(const std::exception_ptr& cause, const Wrapper& wrapper) {
    try {
        try {
            std::rethrow_exception(cause);
        } catch (...) {
            std::throw_with_nested(wrapper);
        }
    } catch (...) {
        return std::current_exception();
    }
}
