#include "screens.h"

void RenderCharts(const QString &)
{
}
