#include "data/TDm.h"

#include <QDir>

TDm::TDm(const QString& pastaExecutavel, QObject* parent)
    : QObject(parent), m_pastaExecutavel(pastaExecutavel) {
  m_MyDB.SetConnectionName(QStringLiteral("LUMERIA"));
  m_MyDB.SetDriverName(QStringLiteral("Firebird"));
  m_MyDB.LoginPrompt = false;
  m_MyDB.LoadParamsOnConnect = true;
  m_MyDB.SetParams(ParametrosPadrao());
  m_MyDB.BeforeConnect = [this](TSQLConnection& sender) { MyDBBeforeConnect(sender); };
}

QStringList TDm::ParametrosPadrao() {
  return {
      QStringLiteral("DriverName=Firebird"),
      // Which of Qt's SQL drivers serves Firebird, and the plugin that holds it per platform.
      QStringLiteral("DriverUnit=QIBASE"),
      QStringLiteral("DriverPackageLoader=Qt6Sql"),
      QStringLiteral("LibraryName=qsqlibase.dll"),
      QStringLiteral("LibraryNameLinux=libqsqlibase.so"),
      QStringLiteral("LibraryNameOsx=libqsqlibase.dylib"),
      // The Firebird client library the driver is linked with.
      QStringLiteral("VendorLib=fbclient.dll"),
      QStringLiteral("VendorLibWin64=fbclient.dll"),
      QStringLiteral("VendorLibLinux=libfbclient.so.2"),
      QStringLiteral("Database=C:\\Corvan\\Lumeria\\DB\\CORVAN.FDB"),
      QStringLiteral("User_Name=sysdba"),
      QStringLiteral("Role=RoleName"),
      QStringLiteral("MaxBlobSize=-1"),
      QStringLiteral("LocaleCode=0000"),
      QStringLiteral("IsolationLevel=ReadCommitted"),
      QStringLiteral("SQLDialect=3"),
      QStringLiteral("CommitRetain=False"),
      QStringLiteral("WaitOnLocks=True"),
      QStringLiteral("TrimChar=False"),
  };
}

void TDm::MyDBBeforeConnect(TSQLConnection& sender) {
  const QString pasta = QDir::toNativeSeparators(QDir(m_pastaExecutavel).absolutePath() + u'/');
  sender.LoadParamsFromIniFile(pasta + QStringLiteral("dbxconnections.ini"));
  // The driver registry is asked for too; the parameters are loaded by now, so it changes nothing.
  sender.LoadParamsFromIniFile(pasta + QStringLiteral("dbxdrivers.ini"));
}
