/*
 * Builds the over-limit warning by handing WarningBox a constant layout in twips; window, label
 * and button are all made there.
 */
#include "bench/Err_U.h"

namespace
{
// The 1215-wide button starts at 1920 and ends at 3135, about the middle of 5040.
constexpr WarningLayout kLayout{.caption = "Опасный режим работы трансформатора!",
                                .left = 3315,
                                .top = 3600,
                                .width = 5040,
                                .height = 1680,
                                .message = "Необходимо уменьшить напряжение!",
                                .labelWidth = 4815,
                                .labelHeight = 495,
                                .buttonLeft = 1920,
                                .buttonTop = 960};
} // namespace

Err_U::Err_U(QWidget *parent) : WarningBox(kLayout, parent) {}
