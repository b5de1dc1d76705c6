#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "data/TSQLConnection.h"

// The connection module: owns the one connection "LUMERIA" through which the system reads and
// writes the shop's database. It does not connect when created; the first dataset that opens does.
class TDm : public QObject {
  Q_OBJECT
 public:
  explicit TDm(const QString& pastaExecutavel = QCoreApplication::applicationDirPath(),
               QObject* parent = nullptr);

  TSQLConnection& MyDB() { return m_MyDB; }

  // Before every connection: loads the section "LUMERIA" of "dbxconnections.ini" in the
  // executable's folder (unless already loaded since the last disconnect).
  void MyDBBeforeConnect(TSQLConnection& sender);

  QString PastaExecutavel() const { return m_pastaExecutavel; }

  // The built-in parameters, in force until the first connection attempt. The password is not
  // among them: it comes only from the connection file.
  static QStringList ParametrosPadrao();

 private:
  QString m_pastaExecutavel;
  TSQLConnection m_MyDB;
};
