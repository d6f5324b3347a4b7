// Regression case: destroying the window while the selector holds a typed name that was never
// committed. Closing takes the focus from the selector, whose signals must not reach the
// half-destroyed window; the sanitized build (make test-asan) reports it if they do.
#include "tests/support/wait_until.h"
#include "tests/robustness/bad_input_scene.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

TEST(WindowTeardown, TypedTextLeftInTheSelectorIsNotSearchedForWhileTheWindowCloses)
{
    BadInputScene scene;
    auto run = std::make_unique<SceneWindow>(scene);
    run->start();
    MainWindow& window = run->window();
    QApplication::setActiveWindow(&window);
    window.mapPanel()->municipalitySelector->lineEdit()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return window.mapPanel()->municipalitySelector->lineEdit()->hasFocus(); }, 2000));
    window.mapPanel()->municipalitySelector->setEditText(QStringLiteral("Riberalta"));
    ASSERT_TRUE(window.currentMunicipalityCode().isEmpty()); // typed, not committed

    run.reset();
    QTest::qWait(50);
}

} // namespace
