#include "search/searches.h"

#include <chrono>
#include <new>
#include <utility>

#include "base/win/files.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/model/current_project.h"
#include "search/directory_walk.h"
#include "search/result_pane.h"
#include "search/search_dialogs.h"
#include "search/text_search.h"

namespace vurl {
namespace {

ProjectSearchRequest lastProjectSearch;
GrepRequest lastGrep;
FileFindRequest lastFileFind;

// Showing a file's name takes longer than searching it, so only as many are shown as can be seen.
void ShowFileInStatus(std::string_view path) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kInterval{50};
    static Clock::time_point shown;
    if (Clock::now() - shown < kInterval) return;
    MiddleStatus(path);
    shown = Clock::now();
}

void RunTextSearch(OutputTab tab, std::string_view text, bool ignoreCase, auto searchTheFiles) {
    auto pattern = CompileOrComplain(text, ignoreCase);
    if (!pattern) return;
    const ScopedStatus status{LeftStatus, "Searching .... "};
    const WaitCursor wait;
    ShowResults(tab, {});

    try {
        TextSearch search{RealDisk(), std::move(*pattern), ShowFileInStatus};
        searchTheFiles(search);
        ShowResults(tab, search.TakeResults());
        MiddleStatus(search.Summary());
    } catch (const std::bad_alloc&) {
        // The memory is back by now, so too wide a search need not cost the user's unsaved work.
        MiddleStatus("");
        VurlError("Not Enough Memory for so many matches");
    }
}

void Grep(const GrepRequest& request) {
    RunTextSearch(OutputTab::FileGrep, request.text, request.ignoreCase, [&](TextSearch& search) {
        LeftStatus("File Grep: Building File List...");
        const StringList directories =
            DirectoriesToSearch(RealDisk(), request.directory, request.withSubdirectories);
        LeftStatus("File Grep");
        StringList paths;
        for (const std::string& filePattern : request.filePatterns) {
            for (const std::string& path : FilesMatching(RealDisk(), directories, filePattern)) {
                paths.push_back(LowerCase(path));
            }
        }
        search.SearchEach(paths);
    });
}

void FindFiles(const FileFindRequest& request) {
    const ScopedStatus status{LeftStatus, "File Find "};
    const WaitCursor wait;
    ShowResults(OutputTab::FileFind, {});

    LeftStatus("File Find: Building Directory List...");
    const StringList directories =
        DirectoriesToSearch(RealDisk(), request.directory, request.withSubdirectories);
    LeftStatus("File Find");
    SearchResults results;
    for (const std::string& path : FilesMatching(RealDisk(), directories, request.filePattern)) {
        results.AddPath(path);
    }
    ShowResults(OutputTab::FileFind, std::move(results));
}

}  // namespace

void FindInProjectFiles() {
    if (AskProjectSearch(lastProjectSearch))
        SearchProjectFiles(lastProjectSearch.text, lastProjectSearch.withIncludes);
}

void SearchProjectFiles(std::string_view text, bool withIncludes) {
    StringList paths;
    for (const ProjectFile* file : AllFiles(CurrentProject())) paths.push_back(file->path);
    TextSearch::IncludePath includePath;
    if (withIncludes) includePath = [](char delimiter) { return IncludeSearchList(delimiter); };

    RunTextSearch(OutputTab::SearchInProject, text, lastProjectSearch.ignoreCase,
                  [&](TextSearch& search) { search.SearchFiles(paths, includePath); });
}

void FileGrepCommand() {
    if (AskGrep(lastGrep)) Grep(lastGrep);
}

void FileFindCommand() {
    if (AskFileFind(lastFileFind)) FindFiles(lastFileFind);
}

}  // namespace vurl
