#pragma once

#include <string_view>

#include "frame/dialog.h"

namespace vurl {

// What the dialogs of the link file editor share.
class LinkDialog : public Dialog {
protected:
    explicit LinkDialog(const char* resource);

    // Blanks alone do not count.
    bool HasText(int id) const;
    // Complains about a field that is empty though it is not grayed, and puts the caret there.
    bool IsMissing(int id, std::string_view complaint) const;
    // Complains about a field that would be written with a '#', which would make a comment of the
    // rest of its line. Grayed fields are not written.
    bool HoldsComment(int id) const;
};

}  // namespace vurl
