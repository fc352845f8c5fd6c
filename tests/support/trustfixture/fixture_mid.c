/* A library in between, with no search path of its own: the loader finds
   the fixture library it needs through the RPATH of the program that
   loaded it. */
int velkora_trust_fixture_value(void);

int velkora_trust_fixture_mid(void)
{
    return velkora_trust_fixture_value();
}
