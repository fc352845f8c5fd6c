#include "pages/CountryCityQuery.h"

void startCountryCityQuery()
{
}
