/* The fixture program with the older DT_RPATH: it serves the libraries the
   program loads as well, unlike a RUNPATH. Laid out like the other one and
   run only to see that it loads. */
int velkora_trust_fixture_mid(void);

int main(void)
{
    return velkora_trust_fixture_mid() == 7 ? 0 : 1;
}
