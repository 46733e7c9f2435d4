#include "screens.h"

void RenderAbout(const QString &)
{
}
