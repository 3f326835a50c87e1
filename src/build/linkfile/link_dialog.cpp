/*
 * Gives the link file dialogs their shared field checks. A check that returns true has already
 * beeped, shown its message and moved the focus, so the dialog need only stay open.
 */
#include "build/linkfile/link_dialog.h"

#include "frame/message_boxes.h"
#include "resources/link_file.h"

namespace vurl {

LinkDialog::LinkDialog(const char* resource) : Dialog(resource, IDC_LKF_OK, IDC_LKF_CANCEL) {}

bool LinkDialog::HasText(int id) const {
    return !Trim(Item(id).Text()).empty();
}

bool LinkDialog::IsMissing(int id, std::string_view complaint) const {
    // A grayed field may be empty.
    if (HasText(id) || !Item(id).IsEnabled()) return false;
    VurlBeep();
    VurlError(complaint);
    Item(id).Focus();
    return true;
}

bool LinkDialog::HoldsComment(int id) const {
    if (!Item(id).IsEnabled() || !Contains(Item(id).Text(), "#")) return false;
    VurlBeep();
    VurlError("A '#' begins a comment in a link file: it cannot stand in a field");
    Item(id).Focus();
    return true;
}

}  // namespace vurl
