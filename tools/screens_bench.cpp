#include "screens.h"

void RenderBench(const QString &)
{
}
