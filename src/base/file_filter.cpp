#include "base/file_filter.h"

#include "base/text.h"

namespace vurl {

FileFilter AllFilesFilter() {
    return {"All Files(*.*)", "*.*"};
}

std::string FilterText(const FileFilters& filters) {
    std::string text;
    for (const FileFilter& filter : filters)
        text += CatStrings(filter.description, '\0', filter.patterns, '\0');
    return text;
}

}  // namespace vurl
