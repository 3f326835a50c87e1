/*
 * Builds up one text of messages, a line for each, and remembers whether an error was among them.
 */
#include "rules/diagnostics.h"

namespace n16 {

void Diagnostics::Error(const Place& place, std::string_view message) {
    failed_ = true;
    Add("#error ", place, message);
}

void Diagnostics::Warning(const Place& place, std::string_view message) {
    // Leaves failed_ alone, so warnings by themselves do not make Failed() true.
    Add("#warning ", place, message);
}

void Diagnostics::CannotOpen(std::string_view path) {
    failed_ = true;
    text_.append("can't open ").append(path).append("\n");
}

void Diagnostics::Add(std::string_view severity, const Place& place, std::string_view message) {
    text_.append(severity).append(tool_ + ' ' + place.file + ':' + std::to_string(place.line));
    // Columns are written for a part of a line: column 5, length 3 gives "(5+3)".
    if (place.length > 0) {
        text_ += '(' + std::to_string(place.column) + '+' + std::to_string(place.length) + ')';
    }
    text_.append(" ").append(message).append("\n");
}

}  // namespace n16
