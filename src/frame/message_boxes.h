// Every message and question. The boxes have no owner and are task-modal; a text is given in
// pieces as for CatStrings.
#pragma once

#include <string_view>

#include "base/text.h"

namespace vurl {

// Cancel stops the whole operation; No goes on without the optional step.
enum class Answer { Cancel = -1, No = 0, Yes = 1 };

int VurlError(std::string_view text);
int VurlWarning(std::string_view text);
int VurlInfo(std::string_view text);
void VurlBeep();

Answer AskYesNoCancel(std::string_view title, std::string_view text);
bool AskYesNo(std::string_view title, std::string_view text);
bool AskOkCancel(std::string_view title, std::string_view text);

void VurlMultError(const auto&... pieces) {
    VurlError(CatStrings(pieces...));
}

void VurlMultInfo(const auto&... pieces) {
    VurlInfo(CatStrings(pieces...));
}

[[nodiscard]] Answer VurlConfirm(std::string_view title, const auto&... pieces) {
    return AskYesNoCancel(title, CatStrings(pieces...));
}

[[nodiscard]] bool VurlQuestion(std::string_view title, const auto&... pieces) {
    return AskYesNo(title, CatStrings(pieces...));
}

[[nodiscard]] bool OkCancelBox(std::string_view title, const auto&... pieces) {
    return AskOkCancel(title, CatStrings(pieces...));
}

// True when there is no such file yet, or the user agrees to replace it.
[[nodiscard]] bool MayOverwrite(std::string_view path, std::string_view complaint = "File Already Exists ");

void ShowAccessError(std::string_view name, std::string_view detail = ". ");

}  // namespace vurl
