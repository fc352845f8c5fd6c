#pragma once

// Starts the background country and city lookup and returns at once.
// Placeholder: the lookup itself lands with the system services.
void startCountryCityQuery();
