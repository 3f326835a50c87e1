#pragma once

#include <functional>
#include <utility>

namespace vurl {

template <typename Signature>
class Callback;

// How an area reaches one further out: it offers a named callback, and app/ connects it at
// start-up. Until then a call does nothing and gives a default result.
template <typename Result, typename... Arguments>
class Callback<Result(Arguments...)> {
public:
    void Connect(std::function<Result(Arguments...)> target) { target_ = std::move(target); }

    Result operator()(Arguments... arguments) const {
        return target_ ? target_(std::forward<Arguments>(arguments)...) : Result();
    }

private:
    std::function<Result(Arguments...)> target_;
};

}  // namespace vurl
