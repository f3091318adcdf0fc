"""Servers on the loopback interface for the tests of mail and analytics.

Usage: loopback_server.py KIND FOLDER. Prints its port, serves until its standard input closes, and leaves what it
received in FOLDER. LoopbackServer in loopback_server.h starts it and describes the kinds.
"""

import asyncio
import email
import email.policy
import json
import logging
import socket
import ssl
import subprocess
import sys
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

SENDER = "post@tavrin.test"
PASSWORD = "moth and lantern"


def tls_context(folder, kind):
    """Makes a self-signed certificate, FOLDER/certificate.pem, and a context that presents it."""
    name = "DNS:elsewhere.test" if kind == "wrong-name" else "IP:127.0.0.1"
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-days", "2", "-subj", "/CN=test", "-addext", f"subjectAltName={name}",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def record(folder, **facts):
    """Adds a line to FOLDER/received.jsonl."""
    with open(folder / "received.jsonl", "a", encoding="utf-8") as log:
        print(json.dumps(facts), file=log)


class Mailbox:
    """Checks logins and takes messages apart."""

    def __init__(self, kind, folder):
        self.kind = kind
        self.folder = folder

    def authenticate(self, _server, session, _envelope, _mechanism, login):
        record(self.folder, what="login", encrypted=session.ssl is not None)
        return AuthResult(success=(login.login.decode(), login.password.decode()) == (SENDER, PASSWORD), handled=False)

    async def handle_RCPT(self, _server, _session, envelope, address, _options):
        if self.kind == "refuses-recipient":
            return "550 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, _server, _session, envelope):
        if self.kind == "stalls":
            await asyncio.Event().wait()
        message = email.message_from_bytes(envelope.content, policy=email.policy.SMTP)
        text, picture = message.iter_parts()
        record(self.folder, what="mail", sender=envelope.mail_from, recipients=envelope.rcpt_tos,
               headers={name.lower(): str(value) for name, value in message.items()},
               defects=sum(len(item.defects) for item in [message, text, picture, *message.values()]),
               body=text.get_content().replace("\r\n", "\n"), pictureType=picture.get_content_type(),
               pictureName=picture.get_param("name"), pictureDisposition=picture.get_content_disposition())
        (self.folder / "picture").write_bytes(picture.get_content())
        return "250 OK"


async def take_post(folder, reader, writer):
    """Answers one HTTP request and records its body."""
    await reader.readline()
    headers = email.message_from_bytes(await reader.readuntil(b"\r\n\r\n"))
    record(folder, what="post", body=json.loads(await reader.readexactly(int(headers["Content-Length"]))))
    writer.write(b"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n")
    writer.close()


async def serve(kind, folder):
    loop = asyncio.get_running_loop()
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    context = tls_context(folder, kind)
    mailbox = Mailbox(kind, folder)
    if kind == "silent":
        listener.listen()
    elif kind == "http":
        await asyncio.start_server(lambda *streams: take_post(folder, *streams), sock=listener)
    elif kind != "closed":
        tls = kind != "no-tls"
        await loop.create_server(
            lambda: SMTP(mailbox, hostname="localhost", tls_context=context if tls else None, auth_required=True,
                         auth_require_tls=False, authenticator=mailbox.authenticate), sock=listener)
    print(listener.getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


if __name__ == "__main__":
    # Broken handshakes and logins offered in the clear are what these servers are for.
    logging.disable(logging.CRITICAL)
    warnings.simplefilter("ignore")
    asyncio.run(serve(sys.argv[1], Path(sys.argv[2])))
