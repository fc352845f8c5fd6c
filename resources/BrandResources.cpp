/*
 * Gives callers a symbol to reference; the returned 1 carries no information.
 */
#include "resources/BrandResources.h"

int brandResourcesAnchor()
{
    return 1;
}
