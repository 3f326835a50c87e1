#pragma once

#include <string>
#include <string_view>

namespace n16 {

struct Place {
    std::string file;
    size_t line = 0;    // from 1
    size_t column = 0;  // from 0
    size_t length = 0;  // 0 stands for the whole line
};

// Collects a tool's messages in the form that the error window reads:
//     #error qcn16 main.c:12(5+3) message
class Diagnostics {
public:
    explicit Diagnostics(std::string_view tool) : tool_(tool) {}

    void Error(const Place& place, std::string_view message);
    void Warning(const Place& place, std::string_view message);

    // An error without a place in a source: can't open main.c
    void CannotOpen(std::string_view path);

    bool Failed() const { return failed_; }
    const std::string& Text() const { return text_; }

private:
    void Add(std::string_view severity, const Place& place, std::string_view message);

    std::string tool_;
    std::string text_;
    bool failed_ = false;
};

}  // namespace n16
