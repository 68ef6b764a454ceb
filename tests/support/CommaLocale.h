#pragma once
// Switches the process, C and C++ alike, to a locale whose decimal separator
// is "," for the object's life, then back to the classic locale. When no such
// locale is installed, one is compiled into a temporary folder (LOCPATH).
// Active() tells whether the switch took place.

#include "support/TempDir.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>

class CommaLocale {
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (TrySwitch(name))
                return;
        m_folder = std::make_unique<TempDir>();
        std::string command = "localedef -i de_DE -f UTF-8 '" + m_folder->File("de_DE.UTF-8") + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == -1)
            return;
        setenv("LOCPATH", m_folder->Path().c_str(), 1);
        TrySwitch("de_DE.UTF-8");
    }
    ~CommaLocale()
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        if (m_folder)
            unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return m_active; }

private:
    bool TrySwitch(const char* name)
    {
#if defined(__SANITIZE_ADDRESS__)
        // The C library keeps the LOCPATH folder list it builds for a locale
        // until the process ends.
        __lsan::ScopedDisabler keptByTheCLibrary;
#endif
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            return false;
        }
        std::setlocale(LC_ALL, name);
        m_active = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
        return m_active;
    }

    std::unique_ptr<TempDir> m_folder;
    bool m_active = false;
};
