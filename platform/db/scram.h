#pragma once

#include "platformdb_export.h"

#include <QByteArray>
#include <QString>

// Passwords kept as SCRAM-SHA-256 verifiers (RFC 5802, RFC 7677), in the form PostgreSQL keeps its own:
// "SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>", base64. The salted password is PBKDF2 with
// HMAC-SHA-256 (Qt's QPasswordDigestor), so the kept text is a slow, salted hash of the password, and a
// proof made from it against a server's one-time nonce shows the password without sending it.
// Passwords are taken as UTF-8 without SASLprep, which changes none of the letters and digits ours use.
namespace db::scram {

inline constexpr int kIterations = 4096;

// A verifier of the password with a fresh random salt.
PLATFORMDB_EXPORT QString verifier(const QString& password, int iterations = kIterations);
PLATFORMDB_EXPORT bool isVerifier(const QString& text);
// Whether the password is the one the verifier was made from; false for a text that is no verifier.
PLATFORMDB_EXPORT bool matches(const QString& password, const QString& verifier);

// The proof of the password for one challenge, base64: ClientKey XOR HMAC(StoredKey, nonce).
PLATFORMDB_EXPORT QString proof(const QString& password, int iterations, const QByteArray& salt,
                                const QString& nonce);

} // namespace db::scram
