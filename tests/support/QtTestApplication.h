#pragma once
// Include in one source of a test program that makes widgets: creates the
// QApplication before the first test and destroys it after the last. Without a
// display, the offscreen platform stands in.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

class QtTestApplication : public testing::Environment {
public:
    void SetUp() override
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "qelm2-tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

inline testing::Environment* const QtTestApplicationEnvironment =
    testing::AddGlobalTestEnvironment(new QtTestApplication);
