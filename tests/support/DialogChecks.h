#pragma once

#include <QWidget>

#include <gtest/gtest.h>

namespace ostrivan::test {

// A fixed dialog frame: a dialog window with a close box and no minimise or maximise button.
inline void ExpectFixedDialogFrame(const QWidget& dialog)
{
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

} // namespace ostrivan::test
