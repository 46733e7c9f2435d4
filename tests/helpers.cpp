/*
 * Resets the process-wide run state by overwriting it in place, so a test sees no leftovers from
 * another.
 */
#include "helpers.h"

#include "app/MyMind.h"
#include "app/Sel_Data.h"
#include "bench/Stend.h"
#include "model/Module1.h"

namespace testhelpers
{

void ResetRun()
{
    Module1::testing::ResetToStartUp();
    Module1::testing::ResetRnd();
    Stend::V = Stend::Vars{};
    MyMind::V = MyMind::Vars{};
    Sel_Data::V = Sel_Data::Vars{};
}

} // namespace testhelpers
