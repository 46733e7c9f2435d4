/*
 * Builds the negative-voltage warning by handing WarningBox a constant layout in twips, with no
 * controls of its own.
 */
#include "bench/Err_Uz.h"

namespace
{
// The label runs from 120 to 6015 (120 + 5895), which leaves 120 free on the right too.
constexpr WarningLayout kLayout{.caption = "Неправильно заданы параметры!",
                                .left = 2775,
                                .top = 3555,
                                .width = 6135,
                                .height = 1545,
                                .message = "Напряжение не может быть отрицательным!",
                                .labelWidth = 5895,
                                .labelHeight = 375,
                                .buttonLeft = 2400,
                                .buttonTop = 840};
} // namespace

Err_Uz::Err_Uz(QWidget *parent) : WarningBox(kLayout, parent) {}
