#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "base/win/files.h"
#include "tests/scenarios/driver/option_sheet.h"

namespace vurl::test {

struct Setting {
    const char* section;
    const char* key;
    std::string value;
};

// The application with the sample project, as the option scenarios need it.
class Options : public testing::Test {
protected:
    void Start(std::initializer_list<Setting> settings = {}) {
        ASSERT_TRUE(UpdateProfile(projectFile, [&](Profile& project) {
            for (const auto& [section, key, value] : settings) project.Write(section, key, value);
        }));
        ide.Start(projectFile);
    }

    DialogWindow Open(int command, std::string_view caption) {
        ide.Begin(command);
        return ide.Dialog(caption);
    }

    bool IsModified() {
        ide.Finish();
        return ide.Title().ends_with(" *");
    }

    // OK gives the message and leaves the dialog open.
    void ExpectRefusal(const DialogWindow& dialog, std::string_view message, int button = IDC_SETTINGS_OK) {
        dialog.Press(button);
        EXPECT_EQ(ide.Answer(message), CatStrings("Error: ", message));
        EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
    }

    // Saves the project and reads its file. A missing key counts as empty.
    void ExpectSaved(std::initializer_list<Setting> settings) {
        ide.Run(IDM_SAVE_PROJECT);
        const Profile project = LoadProfile(projectFile);
        for (const auto& [section, key, value] : settings) {
            EXPECT_EQ(project.Read(section, key), value) << '[' << section << "] " << key;
        }
    }

    // Its destructor fails a test by throwing, which a fixture's may not do.
    void TearDown() override { delete &ide; }

    Ide& ide = *new Ide;
    const std::string projectFile = ide.CopySample();
};

}  // namespace vurl::test
