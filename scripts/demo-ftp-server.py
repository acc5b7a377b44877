"""The demo's FTP server for attachments: pyftpdlib on loopback, on a port the
system picks, one user whose password comes on standard input (never among
the arguments, which others can read). Prints the port, then serves until it
is stopped."""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, user = sys.argv[1:3]
password = sys.stdin.readline().rstrip("\n")
logging.disable(logging.CRITICAL)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
FTPHandler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
