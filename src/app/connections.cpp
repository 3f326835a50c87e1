#include "app/connections.h"

#include "editor/edit_files.h"
#include "project/file_status.h"

namespace vurl {
namespace {

void ConnectProject() {
    onFileSaved.Connect(MarkSavedFileInProject);
}

}  // namespace

void ConnectAreas() {
    ConnectProject();
}

}  // namespace vurl
