#!/usr/bin/env python3
"""A plain FTP server for the update-check tests: one user, one home folder.

Usage: plain_ftp_server.py HOME USER PASSWORD
Listens on 127.0.0.1 at a free port, prints the port on a line, serves until killed.
Listings are sorted by name so that the tests know which name comes last.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class SortedFS(AbstractedFS):
    def listdir(self, path):
        return sorted(super().listdir(path))


def main():
    home, user, password = sys.argv[1:4]
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.abstracted_fs = SortedFS
    handler.auth_failed_timeout = 0.1
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
