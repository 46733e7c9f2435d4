#include "screens.h"

void RenderDialogs(const QString &)
{
}
