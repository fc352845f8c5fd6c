/* A library of the fixture program below. */
int velkora_trust_fixture_value(void)
{
    return 7;
}
