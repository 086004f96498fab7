#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

// Several failures reported as one, for example those of a batch of operations that all ran. Its inner
// exception (as `Exceptions::InnerException` reads it) is the first of the list.
class AggregateException : public std::runtime_error {
public:
    AggregateException(const std::string& message, std::vector<std::exception_ptr> innerExceptions);

    const std::vector<std::exception_ptr>& InnerExceptions() const { return m_InnerExceptions; }

private:
    std::vector<std::exception_ptr> m_InnerExceptions;
};

// What failure reports read of an exception. A chain of causes is built with `std::throw_with_nested`.
// Exceptions carry no stack-trace text here, so reports send an empty one.
class Exceptions {
public:
    // The class name without its namespaces or enclosing classes ("Outer" for "game::Outer").
    static std::string ShortTypeName(const std::exception& exception);

    // The cause wrapped by `std::throw_with_nested`, or the first exception an aggregate bundles; null
    // when there is none.
    static std::exception_ptr InnerException(const std::exception& exception);

    // Calls `visit` with the exception behind `pointer`; a null pointer, or a thrown object that is not
    // an exception class (which has nothing to describe), calls nothing and returns false.
    template <class Visit>
    static bool With(const std::exception_ptr& pointer, Visit&& visit) {
        if (!pointer) {
            return false;
        }
        try {
            std::rethrow_exception(pointer);
        } catch (const std::exception& exception) {
            visit(exception);
            return true;
        } catch (...) {
            return false;
        }
    }
};
