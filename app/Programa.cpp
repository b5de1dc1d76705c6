#include "app/Programa.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

#include "app/Mensagens.h"
#include "app/Traducao.h"
#include "app/U_CorvanCargaBal.h"
#include "data/TDm.h"
#include "data/TDm_CorvanCargaBal.h"
#include "instalacao/Instalacao.h"

void IniciarAplicacao() {
  QCoreApplication::setApplicationName(TituloAplicacao());
  InstalarTraducaoQt();
}

Programa::Programa(Mensagens& mensagens, const QString& caminhoExecutavel) {
  IniciarAplicacao();
  m_F_CorvanCArgaBal = std::make_unique<TF_CorvanCArgaBal>(mensagens, caminhoExecutavel);
  m_Dm = std::make_unique<TDm>(PastasDoExecutavel(QFileInfo(caminhoExecutavel).absolutePath()).conexao);
  m_Dm_CorvanCargaBal = std::make_unique<TDm_CorvanCargaBal>(*m_Dm);
  m_F_CorvanCArgaBal->AssociarModulo(m_Dm_CorvanCargaBal.get());
  try {
    m_Dm_CorvanCargaBal->DataModuleCreate();
  } catch (const std::exception& e) {
    mensagens.erro(TextoDoErro(e));
  }
  m_F_CorvanCArgaBal->MostrarProximaCarga();
}

Programa::~Programa() = default;
