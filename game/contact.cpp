#include "contact.h"

void ResolveBallContact(PlayerRecord& /*player*/, int /*index*/) {}
