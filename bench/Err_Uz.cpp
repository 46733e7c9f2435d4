/*
 * Fills the WarningBox layout with the texts for a negative voltage.
 */
#include "bench/Err_Uz.h"

Err_Uz::Err_Uz(QWidget *parent)
    : WarningBox({"Неправильно заданы параметры!", 2775, 3555, 6135, 1545,
                  "Напряжение не может быть отрицательным!", 5895, 375, 2400, 840},
                 parent)
{
}
