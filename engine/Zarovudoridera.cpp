#include "engine/Zarovudoridera.h"

Zarovudoridera *Zarovudoridera::instance()
{
    static Zarovudoridera *const wrapper = new Zarovudoridera;
    return wrapper;
}

void Zarovudoridera::checkUpdateYoutbueDl(const QString &text)
{
    Q_UNUSED(text)
}

void Zarovudoridera::terminationAll()
{
}
